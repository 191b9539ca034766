#include "filters/config_filtros.h"
