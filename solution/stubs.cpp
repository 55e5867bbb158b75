#include "solution/constants.h"
#include "solution/wronskian.h"

#include "equation/equation.h"

// TODO: stubs until the solution lands; each moves to its topic file.
