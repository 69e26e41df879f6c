/*
 * Registers one test that succeeds whenever the file builds with the dialog's header.
 */
#include <gtest/gtest.h>
#include "wizard/TamrixDlg.h"
TEST(Dialog, Placeholder) { SUCCEED(); }
