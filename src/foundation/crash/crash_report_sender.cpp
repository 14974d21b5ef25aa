#include "foundation/crash/crash_report_sender.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "base/settings.h"

namespace rivelane {
namespace {

constexpr std::string_view kLoggerPath = "/logger/logger.php";
constexpr std::chrono::milliseconds kPause(100);

void Pause(const std::stop_token& quit) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any().wait_for(lock, quit, kPause, [] { return false; });
}

}  // namespace

std::string CrashReportSender::SERVER_URL() {
  std::string url = Settings::GetText("crash_logger");
  if (url.ends_with('/')) url.pop_back();
  return url.empty() ? url : url.append(kLoggerPath);
}

void CrashReportSender::Start() {
  if (SERVER_URL().empty() || m_bThreadworking.exchange(true)) return;
  if (loop_.joinable()) loop_.join();
  loop_ = std::jthread([this](const std::stop_token& quit) {
    if (!Guarded([&] { thSending(quit); })) m_bSending = m_bThreadworking = false;
  });
}

void CrashReportSender::thSending(const std::stop_token& quit) {
  for (; !quit.stop_requested(); Pause(quit)) {
    if (m_bSending || SendToServer()) continue;
    m_bThreadworking = false;
    // A record added just now may have seen the loop as running, and so not started another.
    if (!list_.GetFirst() || m_bThreadworking.exchange(true)) return;
  }
}

bool CrashReportSender::SendToServer() {
  const CrashReportInfoList::Record record = list_.GetFirst();
  if (!record) return false;
  // Asked after the record was taken, so that one still waiting for its screenshot never leaves.
  if (handling_) return true;

  auto form = list_.Locked([&] { return record->GetHttpParamList(); });
  m_bSending = true;
  upload_ = Downloader::DownloadWebAsync(
      SERVER_URL(),
      [this](bool success, const Downloader::RequestSet&, const std::any& sent) {
        OnSendResult(success, sent);
      },
      std::move(form), record);
  return true;
}

void CrashReportSender::OnSendResult(bool success, const std::any& record) {
  if (success) {
    list_.RemoveItem(std::any_cast<CrashReportInfoList::Record>(record));
    list_.Save();
  }
  m_bSending = false;
}

}  // namespace rivelane
