/*
 * Declares the one function through which the bell module is obtained.
 */
#pragma once

#include "tesselund/platform/modules.h"

namespace tesselund::bell {
Module module();
}
