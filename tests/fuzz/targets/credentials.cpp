// The input as a file of the credential store, as the plain text in one, and as an entry to store.
#include <fstream>

#include "base/strings.h"
#include "engine/core/application.h"
#include "foundation/credentials/lstorage.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/stage.h"

namespace rivelane {
namespace {

std::string Path() { return Application::DataFolder() / "store"; }

LStorage Open() {
  LStorage store;
  store.Init("key", "default key", Path(), "TrashLocalData/Trash_0");
  return store;
}

LStorage OpenWith(std::string_view file) {
  std::ofstream(Path()) << file;
  return Open();
}

std::string FileOf(std::string_view plain_text) {
  return Des("key").Encrypt(plain_text).append(LStorage::SPLITTER_0).append("trash\n");
}

void ReadNumbers(const LStorage& store, std::string_view field) {
  store.GetS16(field);
  store.GetFloat(field);
  Accepts<OutOfRangeError>([&] { store.GetS32(field); });
  Accepts<OutOfRangeError>([&] { store.GetU32(field); });
  Accepts<OutOfRangeError>([&] { store.GetS64(field); });
  Accepts<OutOfRangeError>([&] { store.GetU64(field); });
}

void Run(std::string_view input) {
  OpenWith(input);
  LStorage store = OpenWith(FileOf(input));

  // Whatever was in the file, the next entry must survive in it.
  const auto lines = Split(input, "\n");
  const std::string_view field = lines.front();
  const std::string_view value = lines.back();
  if (!Accepts<ArgumentError>([&] { store.SetValue(field, value); })) return;
  store.Save();
  Ensure(Open().GetStr(field) == Trim(value), "a value reads back as it was stored");
  ReadNumbers(store, field);
}

}  // namespace

FuzzTarget CredentialsTarget() {
  Stage::Get();
  const std::string login = "szID$%%$ann@%%@szPWD$%%$s3cret@%%@";
  return {{FileOf(login), login, "szID\n" + login + "\n bob ", "chips\n-2147483648.5"}, Run};
}

}  // namespace rivelane
