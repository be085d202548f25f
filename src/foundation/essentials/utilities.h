// The app's small, stateless helpers: all of `Brevanto::Utilities`.

#pragma once

#include "foundation/essentials/utilities/contact.h"
#include "foundation/essentials/utilities/layout.h"
#include "foundation/essentials/utilities/scene_tree.h"
#include "foundation/essentials/utilities/text.h"
#include "foundation/essentials/utilities/values.h"
