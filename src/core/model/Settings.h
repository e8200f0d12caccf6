// The loaders of the hospital settings into the program's globals.
#pragma once

/// Each loader runs one query on the shared connection and, when a row comes back, stores the
/// first row's columns in their globals; without a row the globals keep their values.
namespace settings {

/// PCF of the hospital settings, rounded to two decimals (start-up).
void LoadPCF();
void LoadHospitalSetup();
void ValidateHospitalInfo();
void LoadServerDate();
void LoadHospitalInfo();
void LoadBuildFileSetting();
void LoadPhaseSettings();
void LoadRegion();
/// Every loader in start-up's order (PCF first).
void LoadAll();

}  // namespace settings
