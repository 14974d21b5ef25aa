// For describe.cpp files: opens a component's event to scripts and templates.
#pragma once

#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "reflect/registry.h"

namespace rivelane {

// Under the one name, scripts find the listener list and templates the wiring.
template <class T, class... Arguments>
void DescribeEvent(reflect::Registry& registry, std::string_view name,
                   Event<Arguments...> T::*event) {
  registry.Extend<T>()
      .Property(name, [event](T& self) { return (self.*event).List(); })
      .TemplateField(
          name, [event](T& self) { return (self.*event).List()->GetWiring(); },
          [event](T& self, const std::vector<Wiring>& wiring) {
            (self.*event).List()->SetWiring(wiring, self.GetGameObject());
          });
}

}  // namespace rivelane
