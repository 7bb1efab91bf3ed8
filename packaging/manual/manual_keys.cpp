// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the manual page with its key list: copies the page PAGE to OUT, with
// the strings for units' exponents after its .TH line, and puts the program's
// key table, as a manual page lists keys, in place of the line that marks
// where it goes.
//
//   pimo_manual_keys PAGE OUT

#include <fstream>
#include <iostream>
#include <string>

#include "manual_key_list.h"

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: pimo_manual_keys PAGE OUT\n";
        return 2;
    }
    std::ifstream page(argv[1]);
    std::ofstream out(argv[2]);
    if (!page || !out) {
        std::cerr << "pimo_manual_keys: cannot read " << argv[1] << " or write " << argv[2] << '\n';
        return 1;
    }
    bool listed = false;
    for (std::string line; std::getline(page, line);) {
        if (line == pimo::manual::kKeyListMarker) {
            pimo::manual::writeKeyList(out, pimo::keyList());
            listed = true;
        } else {
            out << line << '\n';
            if (line.starts_with(".TH ")) {
                out << pimo::manual::exponentStrings();
            }
        }
    }
    if (!listed) {
        std::cerr << "pimo_manual_keys: " << argv[1] << " has no line \""
                  << pimo::manual::kKeyListMarker << "\"\n";
        return 1;
    }
    return out ? 0 : 1;
}
