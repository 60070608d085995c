// Standard headers most of the tree reads, precompiled once per target when
// VELMO_PCH is on.  Only outside headers belong here: a source must still
// include what it uses, since a developer's build has no precompiled header.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>
