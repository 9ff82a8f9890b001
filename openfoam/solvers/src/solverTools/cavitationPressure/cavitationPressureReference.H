// After the correctors: bounds p_rgh and sets p from it, on a closed domain at the reference level.
boundScalarField(p_rgh, "p_rgh", 1.0);

p == p_rgh + rho*gh;

#include "cavitationPressureLevel.H"
