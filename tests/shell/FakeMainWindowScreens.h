#pragma once

// Stand-ins for the main window's screens: real widgets where the shell
// places, shows or enables something, the store where a screen would load or
// write, and a record of every call the shell makes. What a real screen
// announces through a signal a fake hands to a function, which the fixture
// wires to the delegate as the real screens are connected.

#include "FakeBillPage.h"
#include "FakeEditor.h"
#include "FakeLogPaymentPanel.h"
#include "FakeOverview.h"
