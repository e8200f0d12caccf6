# The subsystems: the folders of src/ on the floor above core, each a library that links core and the
# platform only, never another subsystem. This list is the one place a new subsystem folder is named:
# src/CMakeLists.txt makes its library and links it into the program, tests/CMakeLists.txt makes its
# test suite (from tests/<folder>/ when that folder exists), the generated subsystems::registerScreens()
# registers its screens (it calls <folder>::registerScreens()), the benchmarks link it, and
# cmake/CheckFloors.cmake gives it its floor. The steps: docs/adding-a-screen.md, "Adding a subsystem
# folder". Screens are registered in this order.
set(PHIC_SUBSYSTEMS
  masterfiles
  mainwindow
  printing
  entry
  computation
  transmittal
  members
  payments
  reports)
