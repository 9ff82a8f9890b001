#pragma once
// The ParaView batch scripts of a case and the camera defaults of its screenshot.
#include <array>
#include <string>

class NYRAInputfile;

struct CameraDefaults
{
    std::array<double, 3> position;
    std::array<double, 3> focus;
    std::array<double, 3> updir;
};

// From the component and patch extents measured by the block-mesh step; the same on every run.
CameraDefaults cameraDefaults(const NYRAInputfile& setup);

std::string bladeToBladeScript();
std::string circMeanScript();
std::string screenshotScript(const CameraDefaults& camera);
