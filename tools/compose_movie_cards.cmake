# Puts each card's face together as one picture, from the sprites of its parts. Run it after changing
# those:
#
#   cmake -P tools/compose_movie_cards.cmake
cmake_minimum_required(VERSION 3.25)

set(sprites ${CMAKE_CURRENT_LIST_DIR}/../resources/Sprites)
set(ranks ACE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE TEN JACK QUEEN KING)
set(suits Club Diamond Heart Spade)
set(inks "#141414" "#B41400" "#B41400" "#141414")

# What stands inside a sprite's root element, on one line.
function(read_shapes sprite result)
  file(READ ${sprites}/Common/Card/Card_Normal_${sprite}.svg text)
  string(REGEX REPLACE "</?svg[^>]*>" "" text "${text}")
  string(REGEX REPLACE "\n *" " " text "${text}")
  string(STRIP "${text}" text)
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

read_shapes(Plane plane)
foreach(suit ink IN ZIP_LISTS suits inks)
  read_shapes(Suit_${suit} pip)
  string(REGEX MATCH "<path.*" pip_without_gradient "${pip}")
  string(TOUPPER ${suit}S plural)

  set(number 0)
  foreach(rank IN LISTS ranks)
    math(EXPR number "${number} + 1")
    read_shapes(Rank_${number} glyph)
    string(REPLACE "#FFFFFF" ${ink} glyph "${glyph}")
    # The places are those of Prefabs/InGame/PlayingCard_Normal.
    file(WRITE ${sprites}/Ingame/Cards/CARD_TYPE_MOVIE_${plural}_${rank}.svg "\
<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"224\" height=\"312\" viewBox=\"0 0 112 156\">
  <!-- Written by tools/compose_movie_cards.cmake. -->
  ${plane}
  <g transform=\"translate(6 8.25) scale(0.875)\">${glyph}</g>
  <g transform=\"translate(38 81) scale(0.917)\">${pip}</g>
  <g transform=\"translate(14 57) scale(0.361)\">${pip_without_gradient}</g>
</svg>
")
  endforeach()
endforeach()
