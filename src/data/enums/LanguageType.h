#pragma once

#include <boost/describe/enum.hpp>

/// The game's languages, in the order the language button steps through them. SC and TC are simplified and traditional
/// Chinese; MAX only counts.
BOOST_DEFINE_ENUM_CLASS(LANGUAGE_TYPE, EN, KO, JA, FR, RU, PT, DE, ES, TH, IT, ID, SC, TC, AR, MS, TR, MAX)
