#include "script/protobuf/describe.h"

#include "protocol/messages.h"
#include "reflect/registry.h"
#include "script/protobuf/message_table.h"

namespace rivelane {
namespace {

// A table is accepted wherever an M is expected. Its base is what makes an M leave as a table.
template <class M>
void DescribeMessage(reflect::Registry& registry) {
  registry.Class<M, Protobuf::Message>(M::descriptor()->name())
      .ConvertsFrom([](const Shared<reflect::Table>& table) {
        M message;
        script::FillMessage(message, table);
        return message;
      });
}

}  // namespace

// The messages that host operations take or give. The `protobuf` module needs no such list.
void DescribeMessages(reflect::Registry& registry) {
  registry.Class<Protobuf::Message>("Message");
  DescribeMessage<Protobuf::ClientReq>(registry);
  DescribeMessage<Protobuf::LoginRes>(registry);
  DescribeMessage<Protobuf::ServerRes>(registry);
}

}  // namespace rivelane
