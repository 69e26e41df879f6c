#include "ElasticFixture.h"
