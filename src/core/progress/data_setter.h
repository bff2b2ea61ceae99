#pragma once

/// The menu's way to start afresh.
struct DataSetter {
    /// Forgets all progress and settings but the language.
    static void clearData();
};
