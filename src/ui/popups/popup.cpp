/*
 * Keeps the open popups in one list, bottom first, and creates, shows, hides and destroys their
 * objects. A push by path loads a template, puts it into one of the two layers that Initialize
 * finds, and appends an entry. Closing takes an entry off, runs the popup's callback, and then
 * hides or destroys the object. The loading overlays go through the same list, but their objects
 * are kept for the next time. Entries whose object was destroyed elsewhere turn null, and the code
 * here has to step over them.
 */
#include "ui/popups/popup.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "base/immortal.h"
#include "engine/scene/scene.h"
#include "foundation/assets/assets.h"
#include "foundation/debug.h"
#include "foundation/scene/go_helper.h"
#include "host/lua.h"
#include "ui/localization/localize_text_component.h"

namespace rivelane {
namespace {

constexpr std::string_view kDimBackground = "Prefabs/Common/NewDimm";
constexpr std::string_view kLoadingSmall = "Common/Loading_Shuffle_With_TransparentDimm";
constexpr std::string_view kLoadingText = "Loading_Shuffle/Text";

using Entries = std::vector<Ref<LuaPopup>>;

// The same popup may be listed more than once. The overlay references outlast closing, and turn
// null if their objects are destroyed.
struct Popups {
  Entries popupStack;  // The bottom first.
  Ref<GameObject> loadingFullPopup;
  Ref<GameObject> loadingSmallPopup;
};

Entries& Stack() { return Immortal<Popups>().popupStack; }

// Null is refused first, since it would otherwise match a null entry.
bool IsListed(const Ref<LuaPopup>& popup) {
  return popup && std::ranges::count(Stack(), popup) > 0;
}

bool IsShown(const Ref<LuaPopup>& popup) { return popup && popup->GetGameObject().IsActiveSelf(); }

// Removes one entry, so a popup that was pushed twice stays listed.
bool TakeOffLowest(const Ref<LuaPopup>& popup) {
  if (!IsListed(popup)) return false;
  Stack().erase(std::ranges::find(Stack(), popup));
  return true;
}

bool TakeOffHighest(const Ref<LuaPopup>& popup) {
  if (!IsListed(popup)) return false;
  // base() points one past the entry found, hence the step back. In A, B, A the search from the
  // end finds the last A, base() is the end of the list, and index 2 is erased.
  Stack().erase(std::prev(std::find(Stack().rbegin(), Stack().rend(), popup).base()));
  return true;
}

// For a popup whose entry has just been taken off.
void Close(const Ref<LuaPopup>& popup) {
  // Fetched before the callback, which may destroy the popup. For the same reason popup is tested
  // again below.
  const Ref<GameObject> object = popup->GetGameObject();
  popup->Close();
  if (popup && popup->DontDestroy) {
    object->SetActive(false);
  } else {
    Scene::Destroy(object);
  }
}

Ref<Transform> Layer(std::string_view path) {
  const Ref<GameObject> layer = Scene::Find(path);
  return layer ? &layer->GetTransform() : nullptr;
}

Ref<GameObject> Open(const Template& original, const Ref<Transform>& layer) {
  const Ref<GameObject> object = GOHelper::Create(layer, original);
  // First among the siblings, so that it is drawn behind the popup's content.
  if (const auto dim = GOHelper::Create(object, kDimBackground)) GOHelper::SetAsFirstSibling(dim);
  const Ref<LuaPopup> popup = GOHelper::AddOrGet<LuaPopup>(object);
  Stack().push_back(popup);
  return object;
}

// The line names the resource searched as well, which is what an author has to add.
Ref<GameObject> OpenResource(std::string_view path, const Ref<Transform>& layer) {
  const std::string searched = fmt::format("{}{}", Popup::basePath, path);
  if (const auto original = Assets::Load<Template>(searched)) return Open(*original, layer);
  Debug::LogError(fmt::format("can't find path, {} (no template {})", path, searched));
  return nullptr;
}

Ref<GameObject> OpenBundled(std::string_view path, const Ref<Transform>& layer) {
  if (const auto original = Assets::LoadAssetBundle<Template>(path)) return Open(*original, layer);
  Debug::LogError(fmt::format("can't find assetbundle path, {}", path));
  return nullptr;
}

// A path other than the built-in one is tried in the bundles first. If that fails, the built-in
// overlay is used, so a bad path costs a log line and not the overlay.
Ref<GameObject> PushNewFullOverlay() {
  const bool built_in = Popup::LoadingFullPopupPath == Popup::kLoadingFull;
  const auto own =
      built_in ? nullptr : Popup::PushFromAssetBundleToTop(Popup::LoadingFullPopupPath);
  return own ? own : Popup::PushToTop(Popup::kLoadingFull);
}

Ref<GameObject> PushNewSmallOverlay() { return Popup::Push(kLoadingSmall); }

// The first call creates the overlay, and later ones push the same object again. If that object
// has been destroyed meanwhile, the reference is null and a new one is made.
Ref<GameObject> ShowOverlay(Ref<GameObject>& overlay, Ref<GameObject> (*push_new)()) {
  if (overlay) return Popup::Push(overlay);
  overlay = push_new();
  if (!overlay) return nullptr;

  const Ref<LuaPopup> popup = overlay->GetComponent<LuaPopup>();
  // Makes Close hide the overlay instead of destroying it, and makes Back ask the refusal set on
  // the next line.
  popup->DontDestroy = true;
  popup->RefuseCloseFromESC();
  GOHelper::SetAsLastSibling(overlay);
  return overlay;
}

Ref<GameObject> ShowSmallOverlay(std::optional<int> text_key) {
  const auto overlay = ShowOverlay(Immortal<Popups>().loadingSmallPopup, PushNewSmallOverlay);
  const auto text = overlay ? GOHelper::FindObject(overlay, kLoadingText) : nullptr;
  if (!text) return overlay;
  const auto label = text_key ? text->GetComponent<LocalizeTextComponent>() : nullptr;
  // The overlay is open by now, and a restyled one without the label is still worth showing.
  if (text_key && !label) {
    Debug::LogError(fmt::format("the overlay's {} has no LocalizeTextComponent", kLoadingText));
  }
  if (label) label->SetKey(*text_key);
  // Without a key the label is null, so a text left from an earlier call is hidden.
  text->SetActive(static_cast<bool>(label));
  return overlay;
}

}  // namespace

// The overlay references are not reset here, only the entries.
void Popup::Initialize() {
  NormalTransform = Layer("MainCanvas/Popups");
  TopTransform = Layer("MainTopCanvas/Popups");
  Stack().clear();
}

Ref<GameObject> Popup::Push(std::string_view path) { return OpenResource(path, NormalTransform); }

Ref<GameObject> Popup::PushToTop(std::string_view path) { return OpenResource(path, TopTransform); }

Ref<GameObject> Popup::PushFromAssetBundle(std::string_view path) {
  return OpenBundled(path, NormalTransform);
}

Ref<GameObject> Popup::PushFromAssetBundleToTop(std::string_view path) {
  return OpenBundled(path, TopTransform);
}

Ref<GameObject> Popup::Push(Ref<LuaPopup> popup) {
  if (!popup) {
    Debug::LogError("popup is null.");
    return nullptr;
  }
  Stack().push_back(popup);
  const Ref<GameObject> object = popup->GetGameObject();
  GOHelper::SetAsLastSibling(object);
  object->SetActive(true);
  return object;
}

Ref<GameObject> Popup::Push(Ref<GameObject> popupObj) {
  return Push(popupObj ? popupObj->GetComponent<LuaPopup>() : nullptr);
}

void Popup::Pop(Ref<LuaPopup> popup) {
  if (!popup) return Debug::LogError("popup is null");
  Pop(popup->GetGameObject());
}

// An unlisted DontDestroy popup is left alone, so closing an overlay a second time does nothing.
// An object without a LuaPopup cannot be listed and is destroyed.
void Popup::Pop(Ref<GameObject> popupObj) {
  if (!popupObj) return Debug::LogError("popupObj is null");
  const Ref<LuaPopup> popup = popupObj->GetComponent<LuaPopup>();
  if (TakeOffLowest(popup)) return Close(popup);
  if (!popup || !popup->DontDestroy) Scene::Destroy(popupObj);
}

// Runs no callback and neither hides nor destroys the object.
void Popup::PopFromLua(Ref<LuaPopup> popup) { TakeOffLowest(popup); }

void Popup::PopAll() {
  // Walks a copy, because callbacks may change the stack. An entry that a callback has already
  // taken off fails TakeOffLowest and is skipped.
  for (const Ref<LuaPopup>& popup : Entries(Stack())) {
    if (TakeOffLowest(popup)) Close(popup);
  }
  std::erase(Stack(), nullptr);
}

// Goes from the top down over a copy, since the scripts may change the stack when they are asked.
// A hidden DontDestroy popup is passed over and the next one below is tried. A shown one that
// refuses uses up the key with nothing closed.
bool Popup::Back() {
  for (const Ref<LuaPopup>& popup : Entries(Stack().rbegin(), Stack().rend())) {
    if (!IsListed(popup)) continue;
    // Scripts that close the popup when they are asked have used the key, whatever they answer.
    if (Lua::Call("Popup_BackFromCS", popup).As<bool>() || !IsListed(popup)) return true;

    if (popup->DontDestroy) {
      if (!IsShown(popup)) continue;
      if (!popup->TryCloseFromESC()) return true;
    }
    // The highest entry, because the walk starts at the top and the popup may also be listed
    // further down.
    if (TakeOffHighest(popup)) Close(popup);
    return true;
  }
  return false;
}

// A popup that is listed twice while shown counts twice.
int Popup::Count() { return static_cast<int>(std::ranges::count_if(Stack(), IsShown)); }

// Finds the highest shown entry, then removes and logs the nulls above it, while nulls below it
// stay. With A shown, null, B hidden, null, it leaves A and B, logs twice and gives true. With
// nothing shown, above is the beginning, so every null goes.
bool Popup::IsOpend() {
  Entries& stack = Stack();
  const auto above = std::find_if(stack.rbegin(), stack.rend(), IsShown).base();
  const bool open = above != stack.begin();

  const auto kept = std::remove(above, stack.end(), nullptr);
  const auto lost = stack.end() - kept;
  stack.erase(kept, stack.end());
  for (int i = 0; i < lost; ++i) Debug::LogError("popupStack contains null.");
  return open;
}

Ref<GameObject> Popup::OpenLoadingFull() {
  return ShowOverlay(Immortal<Popups>().loadingFullPopup, PushNewFullOverlay);
}

// An overlay opened twice has two entries, but one close already hides it. Back and Count pass
// over the entry that is left.
void Popup::CloseLoadingFull() {
  if (const auto overlay = Immortal<Popups>().loadingFullPopup) Pop(overlay);
}

Ref<GameObject> Popup::OpenLoadingSmall() { return ShowSmallOverlay(std::nullopt); }

Ref<GameObject> Popup::OpenLoadingSmallWithText(int textKey) { return ShowSmallOverlay(textKey); }

void Popup::CloseLoadingSmall() {
  if (const auto overlay = Immortal<Popups>().loadingSmallPopup) Pop(overlay);
}

// Hiding does not end the wait, so a DontDestroy popup that is merely closed keeps it going.
Routine Popup::Modal(Ref<GameObject> popup) {
  while (popup) co_yield kNextFrame;
}

}  // namespace rivelane
