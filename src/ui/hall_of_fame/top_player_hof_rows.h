// The rows of a season's ranking. Their trophies are the scripts' objects: a row borrows them when
// it is filled, and gives them back when it is filled again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "reflect/value.h"
#include "ui/profile/symbol_type.h"

namespace rivelane {

class NameTextRoller;
class TextGraphic;

// A title, or after Init the row of a cash game, which shows earnings.
class TopPlayerHOFCellUI {
 public:
  explicit TopPlayerHOFCellUI(GameObject& go) : Go(go) {}
  virtual ~TopPlayerHOFCellUI() = default;

  // Finds the parts of a player's row, and makes its profile.
  virtual void Init();

  void SetNickname(const std::string& nickname);
  void SetPicture(const std::string& url);
  // A crown comes with a frame for the photo. An id below 1 is no trophy.
  void SetSymbol(UserInfo::SymbolType type, std::int64_t symbolId, int count);
  virtual void SetPoint(std::int64_t point);
  virtual void SetRing(std::int64_t /*symbolId*/, int /*count*/) {}

  const Ref<GameObject> Go;

 protected:
  // One of the scripts' trophies, or none.
  class Loan {
   public:
    // Calls "Symbols.Pop" + `kind`, which must be a literal.
    void Borrow(std::string_view kind, Ref<Transform> parent, std::int64_t id, auto... more);
    void GiveBack();

   private:
    std::string_view kind_;
    Value object_;
  };

  virtual std::string_view GetSymbolsPosPath() const { return "Mask_Bracelets/Symbols_Pos"; }
  virtual std::string_view GetPointTextPath() const { return "Text_Earning"; }

  Ref<TextGraphic> PointText;

 private:
  Ref<GameObject> UserProfile;
  Ref<rivelane::NameTextRoller> NameTextRoller;
  Ref<Transform> SymbolsPos;
  Ref<Transform> SymbolFramePos;
  Loan SymbolGo;
  Loan SymbolFrameGo;
};

// The row of a sit-and-go or a tournament, which shows points and a ring.
class TopPlayerHOF_ST_CellUI : public TopPlayerHOFCellUI {
 public:
  using TopPlayerHOFCellUI::TopPlayerHOFCellUI;

  void Init() override;
  void SetPoint(std::int64_t point) override;
  void SetRing(std::int64_t symbolId, int count) override;

 private:
  std::string_view GetPointTextPath() const override { return "Point/Text_Point"; }

  Ref<Transform> RingPos;
  Loan RingGo;
};

// The champions' rows share a template, and each hides the other's value.
class TopPlayerHOF_Champion_CellUI final : public TopPlayerHOFCellUI {
 public:
  using TopPlayerHOFCellUI::TopPlayerHOFCellUI;

  void Init() override;

 private:
  std::string_view GetSymbolsPosPath() const override { return "Symbols_Pos"; }
};

class TopPlayerHOF_Champion_ST_CellUI final : public TopPlayerHOF_ST_CellUI {
 public:
  using TopPlayerHOF_ST_CellUI::TopPlayerHOF_ST_CellUI;

  void Init() override;
  void SetRing(std::int64_t /*symbolId*/, int /*count*/) override {}

 private:
  std::string_view GetSymbolsPosPath() const override { return "Symbols_Pos"; }
};

}  // namespace rivelane
