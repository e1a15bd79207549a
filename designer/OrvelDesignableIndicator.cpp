// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "OrvelDesignableIndicator.h"

OrvelDesignableIndicator::OrvelDesignableIndicator(QWidget *parent) : TOrvelLiquidIndicator(parent)
{ }
