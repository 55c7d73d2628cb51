/*
 * Declares the function that hands over the bell module.
 */
#pragma once

#include "platform/modules.h"

namespace tesselund::bell {
Module module();
}
