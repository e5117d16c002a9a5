// Boost.Multiprecision's cpp_int, the exact integers' type, included once
// for every room that names it.
#pragma once

// Boost 1.74's cpp_int.hpp includes <iostream> for its stream operators,
// which need only <istream> and <ostream>. With libstdc++, <iostream> adds
// to every file that includes it the object that builds cin, cout, cerr and
// clog, with their locales, when the program starts: a third of a MiB of
// resident memory in the Qt edition, for streams no part of it uses. Its
// include guard keeps it out; the two headers it would have brought stay.
#include <istream>
#include <ostream>
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#define RADIXON_IOSTREAM_KEPT_OUT
#endif
#include <boost/multiprecision/cpp_int.hpp>
#ifdef RADIXON_IOSTREAM_KEPT_OUT
#undef _GLIBCXX_IOSTREAM
#undef RADIXON_IOSTREAM_KEPT_OUT
#endif
