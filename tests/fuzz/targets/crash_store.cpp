// The input as the file of the crash-report store, as the XML in one, and as a text in a record.
#include "foundation/compression/compressor.h"
#include "foundation/crash/crash_report_xml.h"
#include "fuzz/fuzz_target.h"

namespace rivelane {
namespace {

using Records = std::vector<CrashReportInfo>;

Bytes FileOf(const Records& records) {
  std::vector<std::shared_ptr<CrashReportInfo>> list;
  for (const auto& record : records) list.push_back(std::make_shared<CrashReportInfo>(record));
  return Compressor::ZipString(SerializeObject(list));
}

void Run(std::string_view input) {
  Records records;
  // Input that does not unzip is taken as the XML itself, so mutated XML reaches the parser
  // without an intact compressed wrapper.
  const std::string xml = Compressor::UnzipString(AsBytes(input)).value_or(std::string(input));
  Accepts([&] { records = DeserializeObject(xml); });
  // When the XML was refused, records is still empty, so this record ensures that there is
  // something to compare. It also carries the raw input through both directions as a log text.
  records.push_back({.m_logString = std::string(input)});

  Ensure(DeserializeObject(Compressor::UnzipString(FileOf(records)).value()) == records,
         "records read back as they were stored");
}

}  // namespace

FuzzTarget CrashStoreTarget() {
  // The texts hold what XML finds hard: characters to escape, a "\r\n" that a parser would turn
  // into "\n", and a control character that XML 1.0 forbids.
  const Bytes file = FileOf({{.m_serverType = "live",
                              .m_pkLand = 42,
                              .m_logString = "a < b & \"c\"\r\n",
                              .m_stack = "\x01 is no XML",
                              .m_logType = LogType::Exception}});
  return {{std::string(AsText(file)), Compressor::UnzipString(file).value(), " \r\n\t"}, Run};
}

}  // namespace rivelane
