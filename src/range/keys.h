// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace pimo::keys {

// Toolbar buttons, compared exactly and case-sensitively.
inline constexpr std::string_view kFeu = "Feu";
inline constexpr std::string_view kTrace = "Trace";
inline constexpr std::string_view kAnnuler = "Annuler";
inline constexpr std::string_view kEffacer = "Effacer";
inline constexpr std::string_view kAxes = "Axes";
inline constexpr std::string_view kGraphes = "Graphes";
inline constexpr std::string_view kCondini = "Condini";
inline constexpr std::string_view kPlacelegende = "Placelegende";
inline constexpr std::string_view kQuitter = "Quitter";

// Status panels of the parameters.
inline constexpr std::string_view kVitini = "vitini";
inline constexpr std::string_view kAngini = "angini";
inline constexpr std::string_view kPesanteur = "pesanteur";
inline constexpr std::string_view kMasseb = "masseb";
inline constexpr std::string_view kDt = "dt";

}  // namespace pimo::keys
