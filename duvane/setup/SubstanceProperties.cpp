/*
 * Supplies built-in constants for a fluid chosen by name. Each public function pairs its own
 * constant table entry with one shared lookup, which writes the value and returns true, or returns
 * false for "custom". An unknown name still counts as a success, so the log is the one place where
 * the substitution shows.
 */
#include "setup/SubstanceProperties.hpp"

namespace SubstanceProperties {

namespace {

struct Property
{
    double air;
    double water;
    // Two halves of one warning: lookup puts the quoted fluid name between them, so opening ends
    // with a space and closing begins with one.
    const char* opening;
    const char* closing;
};

bool lookup(const Property& property, const std::string& fluid, double& value, Log& log)
{
    // The match is exact and case-sensitive: Rho("Air") falls through to the warning and still
    // yields 1.2.
    if (fluid == "air") {
        value = property.air;
        return true;
    }
    if (fluid == "water") {
        value = property.water;
        return true;
    }
    // Has to stay ahead of the fallback: value keeps what the caller had, nothing is logged, and
    // false says that no value was supplied.
    if (fluid == "custom") return false;
    log.emplace_back('W', std::string(property.opening) + "\"" + fluid + "\"" + property.closing);
    value = property.air;
    return true;
}

const Property rho{1.2, 998, "No reference density defined for ", " (keyword 'referenceDensity'), using that of air."};
// Water has no Sutherland coefficients of its own.
const Property as{1.512e-06, 1.512e-06, "No Sutherland parameter As defined for ", " (keyword 'As'), using that of air."};
const Property gamma{1.4, 1.33, "No heat capacity ratio defined for ",
                     " (keyword 'heatCapacityRatio'), using that of air."};
const Property mu{1.8e-05, 0.001, "No dynamic viscosity defined for ",
                  " (keyword 'dynamicViscosity'), using that of air."};
const Property pr{0.7, 7, "No Prandtl number defined for ", " (keyword 'Pr'), using that of air."};
const Property m{28.9, 18.015, "No molar weight defined for ", " (keyword 'molarWeight'), using that of air."};
const Property ts{120, 120, "No Sutherland parameter Ts defined for ", " (keyword 'Ts'), using that of air."};
const Property cp{1004, 4181.8, "No heat capacity defined for ", " (keyword 'Cp'), using that of air."};

}  // namespace

bool Rho(std::string fluid, double& value, Log& log) { return lookup(rho, fluid, value, log); }
bool As(std::string fluid, double& value, Log& log) { return lookup(as, fluid, value, log); }
bool Gamma(std::string fluid, double& value, Log& log) { return lookup(gamma, fluid, value, log); }
bool Mu(std::string fluid, double& value, Log& log) { return lookup(mu, fluid, value, log); }
bool Pr(std::string fluid, double& value, Log& log) { return lookup(pr, fluid, value, log); }
bool M(std::string fluid, double& value, Log& log) { return lookup(m, fluid, value, log); }
bool Ts(std::string fluid, double& value, Log& log) { return lookup(ts, fluid, value, log); }
bool Cp(std::string fluid, double& value, Log& log) { return lookup(cp, fluid, value, log); }

}  // namespace SubstanceProperties
