// The printing and settings operations of the main menu.
#pragma once

#include "print/certificate_date.h"
#include "print/signatory_names.h"
