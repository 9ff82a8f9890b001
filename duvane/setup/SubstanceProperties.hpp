#pragma once
// Built-in material values of the named fluids "air" and "water", in SI units. "custom" has none;
// any other name warns in the log and takes the value of air.
#include <string>
#include <utility>
#include <vector>

namespace SubstanceProperties {

using Log = std::vector<std::pair<char, std::string>>;

// Universal gas constant, J/(mol K).
constexpr double R = 8.3144598;

bool Rho(std::string fluid, double& value, Log& log);
bool As(std::string fluid, double& value, Log& log);
bool Gamma(std::string fluid, double& value, Log& log);
bool Mu(std::string fluid, double& value, Log& log);
bool Pr(std::string fluid, double& value, Log& log);
bool M(std::string fluid, double& value, Log& log);
bool Ts(std::string fluid, double& value, Log& log);
bool Cp(std::string fluid, double& value, Log& log);

}  // namespace SubstanceProperties
