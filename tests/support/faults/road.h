#pragma once

#include "support/screens/window_driver.h"

#include <any>

namespace sv::test {

/// Somebody at the window, who knows nothing but what it shows. So the same roads serve the application
/// inside a test and the built program.
struct Walker {
    WindowDriver& screen;
    QString email;
    QString password;
    QString photo;
    /// A practice video, for a road that imports a take.
    QString clip;
    /// Where the road's result is to be saved.
    QString resultFile;
    /// The next file dialog is answered with this path.
    std::function<void(const QString& path)> answerDialog;
    /// Opens a destination that no control leads to, with its arguments or none. Only a walker inside the
    /// test has it.
    std::function<void(const QString& destination, std::any route)> open = {};
    /// Called between two looks at the screen, to do what the world does meanwhile.
    std::function<void()> meanwhile;
    /// A dialog waits for the member: the page then only waits, and nothing that it shows is a complaint.
    std::function<bool()> asksMember = [] { return false; };
    /// Hears of each step that has to be taken, and of each message that sends the walker back to try again.
    std::function<void(const QString& step)> onStep = [](const QString&) {};
    std::function<void(const QString& message)> onComplaint = [](const QString&) {};
};

struct Step {
    const char* name;
    bool (*isDone)(WindowDriver&);
    /// Begins the step, or tries it again.
    void (*take)(Walker&);
    /// The failure that the screen reports once it is usable again; else empty.
    QString (*complaint)(WindowDriver&) = nullptr;
    /// What it did is on the disk before anything is charged, so it is never needed after a charge.
    bool keptOncePaid = false;
};

/// From the program's start to a result that is saved as `Walker::resultFile`.
struct Road {
    const char* name;
    std::vector<Step> steps;
    /// How many jobs it pays for. The saved result is that of the last.
    std::size_t jobs = 1;
    /// A step opens what no control leads to, so the built program, which has only its window, cannot walk
    /// it.
    bool insideTheTestOnly = false;
    /// The result is kept where the application keeps it and shown there, and no dialog saves it as
    /// `Walker::resultFile`.
    bool savesAFile = true;
    /// A packaged stage scene whose digest the service knows before the walk, as it knows the pictures that
    /// it publishes; none when empty.
    const char* stageScene = "";
};

/// The roads along which tests/faults kills the program and fails its files and requests.
const std::vector<Road>& roads();

/// Takes each step that is not done yet, again after each complaint. Throws when a step neither ends nor
/// complains, and when trying again does not help.
void walk(const Road& road, Walker& walker);

} // namespace sv::test
