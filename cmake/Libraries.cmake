# Everything that the application stands on. scripts/packages.txt names the Debian packages.

find_package(Qt6 6.4 REQUIRED
    COMPONENTS Core Gui Multimedia Network Qml Quick QuickControls2 ShaderTools Test Widgets)
find_package(QCoro6 REQUIRED COMPONENTS Coro)
find_package(Qt6Keychain REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
