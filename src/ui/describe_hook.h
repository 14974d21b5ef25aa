// For describe.cpp files: lets scripts set a hook that they cannot read back.
#pragma once

namespace rivelane {

template <class T, class Hook>
auto Setter(Hook T::*hook) {
  return [hook](T& self, const Hook& function) { self.*hook = function; };
}

}  // namespace rivelane
