// How messages of the game protocol cross between the host and the scripts, to whom they are plain
// tables. docs/protocol.md has the rules.
//
// A described member needs nothing from here. As a parameter, a result or a field it may have any
// message that DescribeMessages lists, by value or as a Shared<M> that takes nil:
//
//   .Function("Send", Socket::Send)             // takes a const Protobuf::ClientReq&
//   value.As<Protobuf::LoginRes>()              // checked as protobuf.encode checks it
//   callback.Call(res)                          // arrives as protobuf.decode would give it
//
// A table is a copy both ways: changing it does not change the host's message.
#pragma once

#include "protocol/messages_fwd.h"
#include "reflect/value.h"

namespace rivelane::script {

// Fills an empty message of any type from a script's table. A wrong name, kind or range throws an
// error that names the message and the field; `message` is of no use after that.
void FillMessage(Protobuf::Message& message, const Value& table);

}  // namespace rivelane::script
