#include "Hilfen.h"
