#include "foundation/crash/crash_report_xml.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

#include "base/base64.h"
#include "base/errors.h"
#include "base/strings.h"
#include "base/utf16.h"

namespace rivelane {
namespace {

constexpr const char* kRoot = "CrashReportInfoList";
constexpr const char* kRecord = "CrashReportInfo";

// In the order of LogType.
constexpr std::string_view kLogTypeNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};

// Line ends and texts of blanks alone are read as they were written.
constexpr unsigned kParseOptions = pugi::parse_escapes | pugi::parse_ws_pcdata_single;

void ForEachField(auto& record, auto visit) {
  visit("m_serverType", record.m_serverType);
  visit("m_device", record.m_device);
  visit("m_osVer", record.m_osVer);
  visit("m_appVer", record.m_appVer);
  visit("m_pkLand", record.m_pkLand);
  visit("m_logString", record.m_logString);
  visit("m_stack", record.m_stack);
  visit("m_logType", record.m_logType);
  visit("m_occuredTime", record.m_occuredTime);
  visit("m_serverTime", record.m_serverTime);
  visit("m_imgPath", record.m_imgPath);
}

[[noreturn]] void ThrowDamaged(std::string_view where) {
  throw FormatError("the crash-report store is damaged: " + std::string(where));
}

bool FitsXml(const std::string& text) {
  const auto is_control = [](unsigned char c) {
    return c < ' ' && c != '\t' && c != '\n' && c != '\r';
  };
  return std::ranges::none_of(text, is_control) && ToValidUtf8(text) == text;
}

// A field as the text of its element; nothing for no element.
std::optional<std::string> ToText(std::optional<std::string> text) { return text; }
std::optional<std::string> ToText(std::uint64_t number) { return std::to_string(number); }
std::optional<std::string> ToText(LogType type) {
  return std::string(kLogTypeNames[static_cast<int>(type)]);
}

void FromText(const std::string& text, std::string& field) { field = text; }
void FromText(const std::string& text, std::optional<std::string>& field) { field = text; }

void FromText(const std::string& text, std::uint64_t& field) {
  const auto number = ParseNumber<std::uint64_t>(text);
  if (!number) ThrowDamaged("a user id");
  field = *number;
}

void FromText(const std::string& text, LogType& field) {
  const std::string_view* const name = std::ranges::find(kLogTypeNames, text);
  if (name == std::end(kLogTypeNames)) ThrowDamaged("a log type");
  field = static_cast<LogType>(name - kLogTypeNames);
}

void WriteText(pugi::xml_node element, const std::string& text) {
  const bool plain = FitsXml(text);
  if (!plain) element.append_attribute("encoding") = "base64";
  element.text() = (plain ? text : ToBase64(AsBytes(text))).c_str();
}

std::string ReadText(pugi::xml_node element) {
  const char* const text = element.text().get();
  return element.attribute("encoding") ? std::string(AsText(FromBase64(text))) : text;
}

}  // namespace

std::string SerializeObject(std::span<const std::shared_ptr<CrashReportInfo>> records) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(kRoot);
  for (const auto& record : records) {
    pugi::xml_node element = root.append_child(kRecord);
    ForEachField(*record, [&](const char* name, const auto& field) {
      if (const auto text = ToText(field)) WriteText(element.append_child(name), *text);
    });
  }
  std::ostringstream xml;
  document.save(xml, "", pugi::format_raw, pugi::encoding_utf8);
  return std::move(xml).str();
}

std::vector<CrashReportInfo> DeserializeObject(std::string_view xml) {
  pugi::xml_document document;
  const auto parsed =
      document.load_buffer(xml.data(), xml.size(), kParseOptions, pugi::encoding_utf8);
  if (!parsed) ThrowDamaged(parsed.description());
  if (!document.child(kRoot)) ThrowDamaged("its root element");

  std::vector<CrashReportInfo> records;
  for (const pugi::xml_node element : document.child(kRoot).children(kRecord)) {
    ForEachField(records.emplace_back(), [&](const char* name, auto& field) {
      if (const pugi::xml_node child = element.child(name)) FromText(ReadText(child), field);
    });
  }
  return records;
}

}  // namespace rivelane
