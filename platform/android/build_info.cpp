#include "platform/android/build_info.h"
