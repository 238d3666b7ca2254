#pragma once
#include "Quarrowe.Common.NuvoId/UI/TabWidgets.h"
