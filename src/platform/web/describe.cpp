#include "platform/describe.h"

#include "platform/web/web_gl_utils.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;

void DescribePageBridge(Registry& registry) {
  registry.Class<WebGLUtils>("WebGLUtils")
      .Function("OpenURL", WebGLUtils::OpenURL)
      .Function("GetURL", WebGLUtils::GetURL)
      .Function("SetUserID", WebGLUtils::SetUserID)
      .Function("SetFBID", WebGLUtils::SetFBID)
      .Function("SendMessage", WebGLUtils::SendMessage)
      .Function("InitAdjust", WebGLUtils::InitAdjust)
      .Function("TrackAdjustEvent", WebGLUtils::TrackAdjustEvent)
      .Function("TrackAdjustRevenue", WebGLUtils::TrackAdjustRevenue)
      .Function("TrackFBEvent", WebGLUtils::TrackFBEvent)
      .Function("clipboard_write", WebGLUtils::clipboard_write);
}

}  // namespace

void DescribeWebBuild(Registry& registry) { DescribePageBridge(registry); }

}  // namespace rivelane
