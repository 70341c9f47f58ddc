#pragma once
// A table of cases checked row by row, each failure naming its row: the row's Name where the
// case type has one, its number in the table otherwise.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

template <class TCase> std::string CaseLabel(const TCase& Case, std::size_t Index) {
    if constexpr (requires { Case.Name; })
        return std::string("case \"") + Case.Name + '"';
    else
        return "case #" + std::to_string(Index);
}

template <class TCase, std::size_t N, class TCheck>
void ForEachCase(const TCase (&Cases)[N], TCheck Check) {
    for (std::size_t i = 0; i < N; ++i) {
        const ::testing::ScopedTrace trace(__FILE__, __LINE__, CaseLabel(Cases[i], i));
        Check(Cases[i]);
    }
}
