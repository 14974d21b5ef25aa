// The sounds that the interface can ask for. The scripts play them and are told a sound's name, so
// the names are a contract with the scripts, misspellings and all.
#pragma once

#include <string>

// Every sound from 0 on, listed once for the enumeration and for its names.
// clang-format off
#define RIVELANE_AUDIO_TYPES(X)                                                                    \
  X(Layer_Lobby_Begin) X(bgm_lobby) X(bgm_season_winner) X(bgm_season_champion) X(sfx_lobby_01)    \
  X(sfx_lobby_02) X(sfx_lobby_03) X(sfx_lobby_04) X(sfx_lobby_05) X(sfx_lobby_06)                  \
  X(sfx_lobby_07) X(sfx_lobby_08) X(sfx_lobby_09) X(sfx_lobby_10) X(sfx_lobby_gague_up_01)         \
  X(bgm_spin_start) X(bgm_spin_end) X(sfx_spin_01) X(sfx_spin_02) X(sfx_spin_03) X(sfx_spin_04)    \
  X(sfx_spin_05) X(sfx_spin_06) X(sfx_spin_07) X(sfx_spin_08) X(sfx_spin_09) X(bgm_play_tension)   \
  X(bgm_play_winner) X(bgm_play_winner_sp) X(bgm_result_01) X(bgm_result_02) X(bgm_result_03)      \
  X(bgm_result_04) X(sfx_result_Arrow_Effect) X(sfx_result_chip_counter)                           \
  X(sfx_result_TrophyBoom) X(sfx_result_01) X(sfx_result_02) X(sfx_result_03) X(sfx_result_04)     \
  X(sfx_result_05) X(sfx_standby_01) X(sfx_standby_02) X(sfx_standby_03) X(sfx_jackpot_coin_01)    \
  X(sfx_highhandbonus_01) X(sfx_ambience_01) X(sfx_ambience_02) X(sfx_ambience_03)                 \
  X(sfx_ambience_04) X(sfx_ambience_05) X(sfx_ambience_06) X(sfx_ambience_07) X(sfx_ambience_08)   \
  X(sfx_ambience_09) X(sfx_ambience_10) X(sfx_ambience_11) X(sfx_ambience_12) X(sfx_ambience_13)   \
  X(sfx_emoticon) X(sfx_gameplay_01) X(sfx_gameplay_02) X(sfx_gameplay_03) X(sfx_gameplay_04)      \
  X(sfx_gameplay_05) X(sfx_gameplay_06) X(sfx_gameplay_07) X(sfx_gameplay_08) X(sfx_gameplay_09)   \
  X(sfx_gameplay_10) X(sfx_gameplay_11) X(sfx_gameplay_12) X(sfx_gameplay_13) X(sfx_gameplay_14)   \
  X(sfx_gameplay_15) X(sfx_gameplay_16) X(sfx_gameplay_17) X(sfx_gameplay_18) X(sfx_gameplay_19)   \
  X(sfx_gameplay_20) X(sfx_gameplay_21) X(sfx_gameplay_user_01) X(sfx_gameplay_user_02)            \
  X(sfx_gameplay_user_03) X(Layer_Lobby_End) X(Layer_Slot_Begin) X(NewSlot_123_A_1)                \
  X(NewSlot_123_A_2) X(NewSlot_123_A_3_1) X(NewSlot_123_A_3_2) X(NewSlot_123_A_GO)                 \
  X(NewSlot_123_B_1) X(NewSlot_123_B_2) X(NewSlot_123_B_3_1) X(NewSlot_123_B_3_2)                  \
  X(NewSlot_123_B_GO) X(NewSlot_123_C_1) X(NewSlot_123_C_2) X(NewSlot_123_C_3_1)                   \
  X(NewSlot_123_C_3_2) X(NewSlot_123_C_GO) X(NewSlot_Open) X(NewSlot_SpinStandby)                  \
  X(NewSlot_SpinButton) X(NewSlot_ReelSpin_Normal) X(NewSlot_ReelSpin_Exciting)                    \
  X(NewSlot_ReelStop) X(NewSlot_JokerSymbolHit) X(NewSlot_PayLine) X(NewSlot_NormalSymbolWin)      \
  X(NewSlot_NormalWin) X(NewSlot_BigWin) X(NewSlot_GiantWin) X(NewSlot_Sarnel)                     \
  X(NewSlot_CreditCountUp) X(NewSlot_CreditCountUpEnd) X(NewSlot_RulePageOpen)                     \
  X(NewSlot_RulePageMove) X(NewSlot_BonusWin) X(NewSlot_BonusSpinButton)                           \
  X(NewSlot_Begin_BonusGame) X(NewSlot_BonusGame_BGM) X(NewSlot_BonusSymbolWin)                    \
  X(NewSlot_End_BonusGame) X(NewSlot_Bonus_CardReel) X(NewSlot_Bonus_StopPoint)                    \
  X(NewSlot_Bonus_CardReel_1) X(Layer_Slot_End) X(MAX)
// clang-format on

namespace rivelane {

// Holds only the two enumerations and has no state or behaviour of its own. ToString stands
// outside the class and covers AudioType alone.
class Sound {
 public:
  // Counts from 0, so the lobby is 0, the slot is 1 and MAX, which must stay last, is the number
  // of real layers. The sound list carries a Begin and an End marker for each of these two layers.
  enum class AudioLayer { Unknown = -1, Layer_Lobby, Layer_Slot, MAX };

// Turns each entry of the list into an enumerator with its comma. It is undefined again right
// after its one use, while RIVELANE_AUDIO_TYPES itself stays defined, because ToString expands the
// same list into its cases.
#define RIVELANE_ENUMERATOR(name) name,
  // A sound's number is its place in the list: Unknown is -1, Layer_Lobby_Begin is 0, bgm_lobby is
  // 1 and bgm_season_winner is 2. A name put in between the last two would move bgm_season_winner
  // to 3 and shift everything after it, so a number kept elsewhere would then mean another sound.
  // The Begin and End markers take up numbers like the sounds do, and ToString names them too. MAX
  // closes the list, so its value is the count of entries before it, markers included. A name
  // listed twice does not compile.
  enum class AudioType { Unknown = -1, RIVELANE_AUDIO_TYPES(RIVELANE_ENUMERATOR) };
#undef RIVELANE_ENUMERATOR
};

// The sound's name, or its number if it has none.
std::string ToString(Sound::AudioType type);

}  // namespace rivelane
