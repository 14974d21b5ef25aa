// The names of the game protocol that headers need, without the weight of the generated classes.
#pragma once

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

// The schema's package, which is where protoc puts the classes.
namespace protobuf {
class ClientReq;
class LoginRes;
class ServerRes;
}  // namespace protobuf

namespace rivelane::Protobuf {

using namespace ::protobuf;

using google::protobuf::Descriptor;
using google::protobuf::Message;

}  // namespace rivelane::Protobuf
