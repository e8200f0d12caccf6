// A core header.
#pragma once
