// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace sheet {

// Where a save dialog opens: the folder of the last file saved in this session, else the
// user's documents folder, with `fileName` suggested.
QString SuggestedSavePath(const QString& fileName);
void RememberSaveFolder(const QString& savedPath);

} // namespace sheet
