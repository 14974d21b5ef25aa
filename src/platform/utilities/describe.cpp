/*
 * Describes the phone utilities to the scripts: the rating prompt, the status bar, sharing and the
 * clipboard. DescribePlatformUtilities is the way in, and leaves the rating prompt and the types
 * it needs to DescribeReview.
 */
#include "platform/describe.h"

#include "platform/utilities/clip_board_helper.h"
#include "platform/utilities/in_app_review.h"
#include "platform/utilities/native_share.h"
#include "platform/utilities/status_bar_manager.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;

void DescribeReview(Registry& registry) {
  using enum ReviewError;
  registry.Enum<ReviewError>("Device.ReviewError", {{"None", None},
                                                    {"Unavailable", Unavailable},
                                                    {"RequestFailed", RequestFailed},
                                                    {"LaunchFailed", LaunchFailed}});
  registry.Class<ReviewTicket>("Device.ReviewTicket");
  // Enumerator is named as the base so that a script can yield a step and wait for it. The members
  // are read-only, because the review service's answer fills them in.
  registry.Class<ReviewStep, Enumerator>("Device.ReviewStep")
      .ReadOnly("IsDone", &ReviewStep::IsDone)
      .ReadOnly("Error", &ReviewStep::Error)
      .ReadOnly("Ticket", &ReviewStep::Ticket);
  registry.Class<ReviewManager>("Device.ReviewManager")
      .Method("Request", &ReviewManager::Request)
      .Method("Launch", &ReviewManager::Launch)
      .Names("ticket");

  // `rm` is empty until Review has run, so scripts call Review first and then drive the manager it
  // holds.
  registry.Class<InAppReview>("InAppReview")
      .Function("Review", InAppReview::Review)
      .Names("callback(success)")
      .StaticField("rm", &InAppReview::rm);
}

}  // namespace

void DescribePlatformUtilities(Registry& registry) {
  DescribeReview(registry);

  registry.Class<StatusBarManager>("StatusBarManager")
      .Function("Show", StatusBarManager::Show)
      .Names("isShow")
      .Function("BarStyle", StatusBarManager::BarStyle)
      .Names("style")
      .Function("BarAnim", StatusBarManager::BarAnim)
      .Names("anim")
      .Function("CheckFacebookApp", StatusBarManager::CheckFacebookApp);

  // SHARE takes no image: it calls Share with an empty one, which then sends no picture.
  registry.Class<NativeShare>("NativeShare")
      .Function("Share", NativeShare::Share)
      .Names("strSubject, strBody, strImage")
      .Function("SHARE", NativeShare::SHARE)
      .Names("subject, body");

  // Scripts know this class as ClipBoard, not by its C++ name.
  registry.Class<ClipBoardHelper>("ClipBoard")
      .Function("SetClipBoard", ClipBoardHelper::SetClipBoard)
      .Names("text")
      .Function("GetClipBoard", ClipBoardHelper::GetClipBoard);
}

}  // namespace rivelane
