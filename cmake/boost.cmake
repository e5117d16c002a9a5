# radixon::boost: the Boost headers (header-only Boost.Multiprecision) for
# the calculations' exact numbers, in the native and the cross build alike.
add_library(radixon_boost INTERFACE)
add_library(radixon::boost ALIAS radixon_boost)
if(CMAKE_CROSSCOMPILING)
  # Debian's Boost headers serve any target, but /usr/include also holds the
  # host's C library, which must not shadow mingw's: the cross build sees a
  # folder that holds Boost alone.
  find_path(RADIXON_BOOST_INCLUDE boost/multiprecision/cpp_int.hpp PATHS /usr/include
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(boost_only ${CMAKE_BINARY_DIR}/boost-include)
  file(MAKE_DIRECTORY ${boost_only})
  if(NOT EXISTS ${boost_only}/boost)
    file(CREATE_LINK ${RADIXON_BOOST_INCLUDE}/boost ${boost_only}/boost SYMBOLIC)
  endif()
  target_include_directories(radixon_boost SYSTEM INTERFACE ${boost_only})
else()
  find_package(Boost 1.74 REQUIRED)
  target_link_libraries(radixon_boost INTERFACE Boost::headers)
endif()
