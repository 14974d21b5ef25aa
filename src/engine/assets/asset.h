// Something loaded from a file: a text, a picture, a font, a template. An asset lives for as long
// as anything holds it, so it outlasts the bundle that it came from.
#pragma once

#include <string>

namespace rivelane {

class Asset {
 public:
  Asset() = default;
  virtual ~Asset() = default;

  // The last part of its resource path.
  std::string name;

 protected:
  Asset(const Asset&) = default;
  Asset& operator=(const Asset&) = default;
};

}  // namespace rivelane
