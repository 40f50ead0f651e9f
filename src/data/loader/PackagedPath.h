#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class RawRow;

// Paths to packaged resources as table cells and scripts name them. A path must stay inside the
// assets folder: relative, '/' separators, no "." or ".." segment, no empty segment, no control
// characters. Checking at load time names the table, row and column of a bad cell instead of
// failing later, somewhere in the middle of a battle.
class PackagedPath
{
public:
    // Why `path` is not a packaged path; empty when it is one.
    static std::string Problem(std::string_view path);
    // The cell of `column` as a packaged path; a bad one fails the row.
    static std::string Read(const RawRow& row, std::string_view column);

    // `path` with every ".png" replaced by `replacement` (greyed and disabled icons).
    static std::string ReplacePng(std::string_view path, std::string_view replacement);
    // The pool key of an object template address (FNV-1a over its bytes).
    static int32_t Hash(std::string_view path);
};
