-- Every text in English, Arabic and Chinese. The module gives their keys by name.
local Text = {}

local COLUMNS = { [Language.Arabic] = 2, [Language.ChineseSimplified] = 3 }
local rows = {}

local function add(key, name, ...) Text[name], rows[key] = key, { ... } end

-- Called by the host, for its own popups as for our labels.
function Datas_GetText(key, language) return rows[key] and rows[key][COLUMNS[language] or 1] end

-- The host fixes these keys.
add(50, "no_connection", "No connection", "لا يوجد اتصال", "连接已断开")
add(60, "check_network", "The server cannot be reached.", "تعذر الوصول إلى الخادم.", "无法连接到服务器。")
add(90, "no_answer", "The server did not answer.", "لم يستجب الخادم.", "服务器没有响应。")
add(360, "quit", "Quit the game?", "هل تريد الخروج من اللعبة؟", "要退出游戏吗？")
add(51156, "points", "points", "نقطة", "分")
add(51166, "season_header", "{1} {0}", "{1} {0}", "{0}年{1}")
add(51188, "season", "{1}\n{0}", "{1}\n{0}", "{0}年{1}")
add(51189, "year", "▼ {0}", "▼ {0}", "▼ {0}年") -- It stands above its seasons.
for month, names in ipairs {
  { "January", "يناير" }, { "February", "فبراير" }, { "March", "مارس" }, { "April", "أبريل" },
  { "May", "مايو" }, { "June", "يونيو" }, { "July", "يوليو" }, { "August", "أغسطس" },
  { "September", "سبتمبر" }, { "October", "أكتوبر" }, { "November", "نوفمبر" },
  { "December", "ديسمبر" },
} do
  rows[52799 + month] = { names[1], names[2], month .. "月" }
end

-- These are ours. The templates name some of them by number.
add(1001, "try_again", "Try again", "حاول مجددا", "重试")
add(1002, "tables", "Tables", "الطاولات", "牌桌")
add(1003, "join", "Join", "انضم", "加入")
add(1004, "hall_of_fame", "Hall of fame", "قاعة المشاهير", "名人堂")
add(1005, "buy_chips", "Buy chips", "اشتر رقائق", "购买筹码")
add(1006, "about_blinds", "The two amounts are the small and the big blind.",
  "المبلغان هما الرهان الصغير والرهان الكبير.", "两个金额分别是小盲注和大盲注。")
add(1007, "past_champions", "The champions of past seasons", "أبطال المواسم الماضية", "历届赛季冠军")
add(1010, "leave", "Leave", "غادر", "离开")
add(1011, "pot", "Pot", "الرهان", "底池")
add(1012, "to_win", "to win against one unknown hand", "فرصة الفوز أمام يد واحدة مجهولة",
  "对一手未知牌的胜率")
add(1013, "you_win", "You win", "لقد فزت", "你赢了")
add(1014, "wins", "{0} wins", "فاز {0}", "{0} 获胜")
add(1015, "split_pot", "Split pot", "تعادل", "平分底池")

-- In the order of the protocol's ActionType.
add(1020, "fold", "Fold", "انسحاب", "弃牌")
add(1021, "check", "Check", "تمرير", "过牌")
add(1022, "call", "Call", "مجاراة", "跟注")
add(1023, "bet", "Bet", "رهان", "下注")

-- In the order of HandTypes.
add(1030, "high_card", "High card", "ورقة عالية", "高牌")
add(1031, "pair", "Pair", "زوج", "一对")
add(1032, "two_pair", "Two pair", "زوجان", "两对")
add(1033, "trips", "Three of a kind", "ثلاثية", "三条")
add(1034, "straight", "Straight", "تسلسل", "顺子")
add(1035, "flush", "Flush", "فلاش", "同花")
add(1036, "full_house", "Full house", "فول هاوس", "葫芦")
add(1037, "quads", "Four of a kind", "رباعية", "四条")
add(1038, "straight_flush", "Straight flush", "ستريت فلاش", "同花顺")
add(1039, "royal_flush", "Royal flush", "رويال فلاش", "皇家同花顺")

return Text
