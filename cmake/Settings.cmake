# Deployment settings. Each is a cache variable (set at configure time with -D) and most can be overridden at run
# time by the environment variable of the same name; see src/platform/wire/Settings.h.

set(KORVANA_GATEWAY_KEY "a29ydmFuYTE=" CACHE STRING
    "Base64 text (12 characters) of the 8-byte key of the gateway envelope; env KORVANA_GATEWAY_KEY")
set(KORVANA_DEFAULT_GATEWAY "http://127.0.0.1:8765/services/handlernew.php" CACHE STRING
    "Address of the suite's central gateway, used on phones and tablets; env KORVANA_GATEWAY")
set(KORVANA_DEV_GATEWAY "http://127.0.0.1:8765/korvana/services/handlernew.php" CACHE STRING
    "Local development gateway, used on desktop runs; env KORVANA_GATEWAY")
set(KORVANA_VERSION_IOS "2.0.3.12" CACHE STRING "Version word sent by the iOS build")
set(KORVANA_VERSION_ANDROID "2.2.0" CACHE STRING "Version word sent by the Android build")
set(KORVANA_PUSH_SERVICES_FILE "" CACHE FILEPATH "Push services file (project number, app id, client id, API key)")
set(KORVANA_TRANSFER_TIMEOUT_MS "60000" CACHE STRING "Transfer time-out of one gateway call, ms; env KORVANA_TRANSFER_TIMEOUT_MS")
set(KORVANA_CALL_DEADLINE_MS "300000" CACHE STRING
    "Longest a whole gateway call or photo fetch may take, however its bytes trickle, ms; env KORVANA_CALL_DEADLINE_MS")
set(KORVANA_INFLATE_CAP "67108864" CACHE STRING "Largest inflated reply accepted, bytes; env KORVANA_INFLATE_CAP")
