// The message classes that protoc generates from the two schema files, as Protobuf::ClientReq and
// so on. It takes seconds to compile, so only .cpp files include it; headers use messages_fwd.h.
#pragma once

#include <vqmserver.pb.h>

#include "protocol/messages_fwd.h"
