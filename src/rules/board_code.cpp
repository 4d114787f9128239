/*
 * Turns a puzzle into a board code and back. Encoding packs the solution's upper left cells and
 * the blanks into five-bit values between the order's digit and the check character; decoding
 * picks the layout by the number of values, tests the check character, then unpacks and rebuilds
 * the two lines left out. Both directions must walk the bits in the same order: cells row by row,
 * blank flags, zero padding. Decoded numbers count for nothing until eachOnce and isMagic have
 * passed them.
 */
#include "rules/board_code.h"

#include <array>
#include <vector>

namespace {

constexpr std::string_view kAlphabet = kBoardCodeAlphabet;
constexpr int kBitsPerCharacter = 5;

// The bits of a code of an order: each cell of the solution but the last column and row, less
// one, in `width` bits, then one bit per cell, set for a blank.
struct Layout {
  int order;
  int width;
  constexpr int numberBits() const { return kBitsPerCharacter * characters(); }
  constexpr int payloadBits() const { return (order - 1) * (order - 1) * width + order * order; }
  // Rounds up to whole characters: order 4 has 9 x 4 + 16 = 52 bits, so 11 characters with 3 bits
  // to spare; orders 3 and 5 fill theirs exactly.
  constexpr int characters() const { return (payloadBits() + kBitsPerCharacter - 1) / kBitsPerCharacter; }
  constexpr int codeLength() const { return characters() + 2; }  // the order's digit and the check
};

// Cells are stored less one, so orders 3 and 4 need 4 bits (at most 8 and 15) and order 5 needs 5
// (at most 24). encodeBoardCode indexes this by order - 3, so the orders must stay in sequence.
constexpr std::array<Layout, 3> kLayouts = {{{3, 4}, {4, 4}, {5, 5}}};
static_assert(kLayouts.back().codeLength() == static_cast<int>(kLongestBoardCode));

int magicSum(int order) { return order * (order * order + 1) / 2; }

// Multiplication by x in GF(32), the field of x^5 + x^2 + 1.
int timesX(int v) { return (v & 0x10) ? ((v << 1) ^ 0x25) : (v << 1); }

// The code's characters as a polynomial in x over GF(32), evaluated at x (Horner); 0 for a code
// whose check character fits.
int syndrome(const std::vector<int>& values) {
  int s = 0;
  // Each place is weighted by its own power of x; the powers repeat only after 31, beyond the
  // longest code, which is why swapping two different characters shows.
  for (int v : values) s = timesX(s) ^ v;
  return s;
}

std::optional<int> valueOf(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  // The alphabet lacks these look-alikes, so they must be caught before the search; U is missing
  // too and is refused.
  if (c == 'I' || c == 'L') return 1;
  if (c == 'O') return 0;
  const auto at = kAlphabet.find(c);
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<int>(at);
}

class BitWriter {
 public:
  void put(int value, int width) {
    for (int b = width - 1; b >= 0; --b) bits_.push_back(((value >> b) & 1) != 0);
  }
  // Groups of five bits, the last one padded with zeros.
  std::vector<int> characters(int count) const {
    std::vector<int> out(static_cast<std::size_t>(count), 0);
    for (std::size_t i = 0; i < bits_.size(); ++i) {
      // The first bit lands in the character's highest place, value 16, as take() expects. `count`
      // must cover all the bits put, or this writes past the end.
      if (bits_[i]) out[i / kBitsPerCharacter] |= 1 << (kBitsPerCharacter - 1 - static_cast<int>(i % kBitsPerCharacter));
    }
    return out;
  }

 private:
  std::vector<bool> bits_;
};

class BitReader {
 public:
  // Keeps a reference, so the characters must outlive the reader; callers may take at most five
  // bits per character in total.
  explicit BitReader(const std::vector<int>& characters) : characters_(characters) {}
  int take(int width) {
    int value = 0;
    for (int b = 0; b < width; ++b, ++at_) {
      const int character = characters_[static_cast<std::size_t>(at_ / kBitsPerCharacter)];
      value = (value << 1) | ((character >> (kBitsPerCharacter - 1 - at_ % kBitsPerCharacter)) & 1);
    }
    return value;
  }

 private:
  const std::vector<int>& characters_;
  int at_ = 0;
};

// Tests sums alone: nine 5s would pass for order 3, so eachOnce is needed beside it.
bool isMagic(int order, const std::vector<int>& cells) {
  const int sum = magicSum(order);
  int down = 0;
  int up = 0;
  for (int i = 0; i < order; ++i) {
    int row = 0;
    int column = 0;
    for (int j = 0; j < order; ++j) {
      row += cells[static_cast<std::size_t>(i * order + j)];
      column += cells[static_cast<std::size_t>(j * order + i)];
    }
    if (row != sum || column != sum) return false;
    down += cells[static_cast<std::size_t>(i * order + i)];
    up += cells[static_cast<std::size_t>(i * order + order - 1 - i)];
  }
  return down == sum && up == sum;
}

// The last column from the rows' sums, then the last row from the columns'.
void completeLastLines(int order, std::vector<int>& cells) {
  const int sum = magicSum(order);
  for (int r = 0; r < order - 1; ++r) {
    int rest = sum;
    for (int c = 0; c < order - 1; ++c) rest -= cells[static_cast<std::size_t>(r * order + c)];
    cells[static_cast<std::size_t>(r * order + order - 1)] = rest;
  }
  // Runs over the last column too, so the corner needs the first loop's result: 2 7 / 9 5 gives 6
  // and 1, then 4, 3 and 15 - 6 - 1 = 8.
  for (int c = 0; c < order; ++c) {
    int rest = sum;
    for (int r = 0; r < order - 1; ++r) rest -= cells[static_cast<std::size_t>(r * order + c)];
    cells[static_cast<std::size_t>((order - 1) * order + c)] = rest;
  }
}

bool eachOnce(const std::vector<int>& cells) {
  std::vector<bool> seen(cells.size() + 1, false);
  for (int v : cells) {
    // Rebuilt cells can fall below 1 or above n x n when a code's numbers are wrong, so the range
    // test has to come before the index.
    if (v < 1 || v > static_cast<int>(cells.size()) || seen[static_cast<std::size_t>(v)]) return false;
    seen[static_cast<std::size_t>(v)] = true;
  }
  return true;
}

// The letters and digits of `text`, as values, skipping spaces and dashes.
std::variant<std::vector<int>, BoardCodeFault> valuesOf(std::string_view text) {
  std::vector<int> values;
  for (char c : text) {
    if (c == ' ' || c == '-') continue;
    const auto value = valueOf(c);
    if (!value) return BoardCodeFault::BadCharacter;
    values.push_back(*value);
  }
  return values;
}

const Layout* layoutOfLength(std::size_t length) {
  for (const Layout& layout : kLayouts) {
    if (static_cast<std::size_t>(layout.codeLength()) == length) return &layout;
  }
  return nullptr;
}

std::variant<Puzzle, BoardCodeFault> puzzleOf(const Layout& layout, const std::vector<int>& payload) {
  const int n = layout.order;
  BitReader bits(payload);
  std::vector<int> solution(static_cast<std::size_t>(n * n), 0);
  for (int r = 0; r < n - 1; ++r) {
    for (int c = 0; c < n - 1; ++c) solution[static_cast<std::size_t>(r * n + c)] = bits.take(layout.width) + 1;
  }
  std::vector<int> givens(solution.size(), 0);
  completeLastLines(n, solution);
  for (std::size_t k = 0; k < givens.size(); ++k) givens[k] = bits.take(1) ? 0 : solution[k];
  // Order 4's 3 spare bits must be zero, or one puzzle would have several codes; for the other
  // orders take(0) returns 0.
  if (bits.take(layout.numberBits() - layout.payloadBits()) != 0 || !eachOnce(solution)) {
    return BoardCodeFault::BadNumbers;
  }
  if (!isMagic(n, solution)) return BoardCodeFault::NotMagic;
  auto puzzle = Puzzle::of(n, std::move(givens), std::move(solution));
  if (!puzzle) return BoardCodeFault::NoBlank;  // the numbers are checked: a blank is all it can lack
  return std::move(*puzzle);
}

}  // namespace

std::optional<char> boardCodeCharacter(char c) {
  const auto value = valueOf(c);
  if (!value) return std::nullopt;
  return kAlphabet[static_cast<std::size_t>(*value)];
}

std::string_view boardCodeFaultText(BoardCodeFault fault) {
  switch (fault) {
    case BoardCodeFault::TooLong: return "This text is far too long to be a board code.";
    case BoardCodeFault::BadCharacter: return "A board code holds only letters and digits.";
    case BoardCodeFault::WrongLength: return "A board code has 7, 13 or 23 characters.";
    case BoardCodeFault::BadOrder: return "A board code starts with the board's size: 3, 4 or 5.";
    case BoardCodeFault::BadCheck: return "This code has a typing mistake: check it character by character.";
    case BoardCodeFault::BadNumbers: return "This code does not hold each number of the board once.";
    case BoardCodeFault::NotMagic: return "This code's numbers do not make a magic square.";
    case BoardCodeFault::NoBlank: return "This code's board has no empty cell to fill.";
  }
  return "This is not a board code.";
}

std::optional<std::string> encodeBoardCode(const Puzzle& puzzle) {
  const int n = puzzle.order;
  if (puzzleFault(n, puzzle.givens, puzzle.solution) || !isMagic(n, puzzle.solution)) return std::nullopt;
  const Layout& layout = kLayouts[static_cast<std::size_t>(n - 3)];
  BitWriter bits;
  for (int r = 0; r < n - 1; ++r) {
    for (int c = 0; c < n - 1; ++c) bits.put(puzzle.solution[static_cast<std::size_t>(r * n + c)] - 1, layout.width);
  }
  for (int given : puzzle.givens) bits.put(given == 0 ? 1 : 0, 1);
  // The alphabet starts with the digits in order, so n's character is the digit itself. It goes in
  // before the check character is worked out, which therefore covers it too.
  std::string code(1, kAlphabet[static_cast<std::size_t>(n)]);
  for (int v : bits.characters(layout.characters())) code += kAlphabet[static_cast<std::size_t>(v)];
  return code + boardCodeCheckCharacter(code);
}

char boardCodeCheckCharacter(std::string_view body) {
  std::vector<int> values;
  for (char c : body) {
    if (const auto value = valueOf(c)) values.push_back(*value);
  }
  values.push_back(0);  // with a 0 last, the syndrome is what the check character must cancel
  // Adding in GF(32) is xor, so the value that cancels the syndrome is the syndrome itself: body
  // "3" gives timesX(3) = 6, and "36" comes to 6 ^ 6 = 0.
  return kAlphabet[static_cast<std::size_t>(syndrome(values))];
}

std::variant<Puzzle, BoardCodeFault> decodeBoardCode(std::string_view text) {
  if (text.size() > kMaxBoardCodeInput) return BoardCodeFault::TooLong;
  auto read = valuesOf(text);
  if (const auto* fault = std::get_if<BoardCodeFault>(&read)) return *fault;
  const std::vector<int>& values = std::get<std::vector<int>>(read);
  const Layout* layout = layoutOfLength(values.size());
  if (!layout) return BoardCodeFault::WrongLength;
  // Tested before the order's digit, so a mistyped first character is reported as a typing
  // mistake; BadOrder is left for a code whose check fits but whose digit disagrees with its
  // length.
  if (syndrome(values) != 0) return BoardCodeFault::BadCheck;
  if (values.front() != layout->order) return BoardCodeFault::BadOrder;
  return puzzleOf(*layout, std::vector<int>(values.begin() + 1, values.end() - 1));
}
