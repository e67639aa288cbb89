#pragma once
// Step 6 (load moment of inertia at the motor shaft, without and with the
// workpiece) and step 8 (ratio of the load inertia to the motor inertia).
namespace MSIZCAL {

// gearInertia and brakeInertia (kg·cm²) of the motor under test; 0 without
// gear head or brake.
void CalcLoadInertia(double gearInertia, double brakeInertia);
// Expects the motor inertia in R[27].
void CalcInertiaRatio();

}  // namespace MSIZCAL
