/*
 * Fixes where the 25 board cells stand and what number they show, as a table built at compile
 * time. A layout picks an entry of numbers, while entry 0 also gives the cell its identity in
 * BoardState. Each layout's column holds 1 to 25 once, and the first must stay so, or two cells
 * would share a question screen.
 */
#pragma once

#include <array>

#include "common/board_state.h"
#include "platform/ui/geometry.h"

namespace velkaro {

// Raising this calls for another number in each row of kCells: a row left short still compiles,
// and its missing numbers become 0.
inline constexpr int kLayoutCount = 4;

struct BoardCell {
  int row;     // 1 to 5, from the top.
  int column;  // 1 to 5, from the left.
  const char* label;
  const char* shape;

  // The number that the cell shows in each layout.
  std::array<int, kLayoutCount> numbers;

  // A layout changes only the number shown, never the question screen.
  constexpr int ScreenNumber() const { return numbers[0]; }

  // Rows and columns count from 1, so cell (1, 1) lies at left 3360, top 1560, and cell (5, 5) at
  // left 7680, top 5880.
  constexpr Rect ShapePlace() const { return {2280 + 1080 * column, 480 + 1080 * row, 1005, 1005}; }
  // Taken from ShapePlace(), so that a label follows its shape when the grid moves.
  constexpr Rect LabelPlace() const {
    return {ShapePlace().left, ShapePlace().top + 240, 945, 780};
  }
};

// clang-format off
inline constexpr std::array<BoardCell, kCellCount> kCells{{
    {1, 1, "Label28", "Shape35", {21,  3, 24, 16}},
    {1, 2, "Label23", "Shape28", {16,  4,  7, 25}},
    {1, 3, "Label18", "Shape34", {13, 14, 12, 12}},
    {1, 4, "Label13", "Shape29", { 8, 12, 17,  8}},
    {1, 5, "Label8",  "Shape36", {24, 19, 22,  7}},
    {2, 1, "Label27", "Shape15", { 5, 23,  3, 20}},
    {2, 2, "Label22", "Shape11", {18, 18, 14, 14}},
    {2, 3, "Label17", "Shape10", {15, 13, 13, 22}},
    {2, 4, "Label12", "Shape14", { 6,  8, 18,  6}},
    {2, 5, "Label7",  "Shape25", { 9, 24, 23,  5}},
    {3, 1, "Label26", "Shape16", {23, 15,  4, 17}},
    {3, 2, "Label21", "Shape13", {14, 17,  9, 24}},
    {3, 3, "Label16", "Shape12", {10,  9,  8, 11}},
    {3, 4, "Label11", "Shape17", {20, 20, 19,  4}},
    {3, 5, "Label6",  "Shape8",  {11,  2,  2,  3}},
    {4, 1, "Label25", "Shape23", { 4, 21,  5, 18}},
    {4, 2, "Label20", "Shape19", { 2, 16, 20, 13}},
    {4, 3, "Label15", "Shape18", { 1, 11, 15, 21}},
    {4, 4, "Label10", "Shape22", { 3,  6, 10,  2}},
    {4, 5, "Label5",  "Shape27", {22,  1, 25,  1}},
    {5, 1, "Label29", "Shape24", {25, 25,  1, 19}},
    {5, 2, "Label24", "Shape21", {12,  7, 16, 15}},
    {5, 3, "Label19", "Shape20", {17, 22, 11, 23}},
    {5, 4, "Label14", "Shape33", {19, 10,  6, 10}},
    {5, 5, "Label9",  "Shape32", { 7,  5, 21,  9}},
}};
// clang-format on

}  // namespace velkaro
