// The message classes that protoc generates from the two schema files, as Protobuf::ClientReq and
// so on. It takes seconds to compile, so only .cpp files include it; headers use messages_fwd.h.
#pragma once

// Told of the thread sanitizer, protobuf's headers give a map field more members than the installed
// library knows of. The generated sources are built without the macro too.
#pragma push_macro("__SANITIZE_THREAD__")
#undef __SANITIZE_THREAD__
#include <vqmserver.pb.h>
#pragma pop_macro("__SANITIZE_THREAD__")

#include "protocol/messages_fwd.h"
